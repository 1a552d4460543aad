// The vl614 tool's entry point under another name, so that fuzz targets can
// run whole commands in-process.
#define main VL614CliMain
#include "../cli/main.cpp"
