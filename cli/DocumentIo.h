// Opening, creating and saving documents for the commands, with the
// settings and the registry store the tool uses.
#pragma once
#include <string>
#include <vector>

#include "Cli.h"
#include "model/Document.h"

namespace vl614::cli {

// Loads and decodes a file. With `touchRegistry` (what opening in the
// application does) the file's band type and field go to the registry store;
// read-only commands pass false. Throws CliError on failure.
Document OpenDocument(const GlobalOptions& opts, const std::string& path, bool touchRegistry);

// File > New: the factory image with the login password, band type and field
// from the registry store, decoded.
Document NewDocument(const GlobalOptions& opts, const PasswordBytes& password);

// Encodes the table and band into the image and writes the file atomically.
void SaveDocument(const GlobalOptions& opts, Document& doc, const std::string& path);

// Before a command writes `output`: it must not be any of `inputs` (the
// files the command reads) nor the settings file or the registry store the
// tool reads. A usage error (exit 2) naming both otherwise.
void CheckOutput(const GlobalOptions& opts, const std::string& output, std::vector<std::string> inputs = {});

// The "AppName" setting of section "Setup" (the registry key name).
std::string AppName(const GlobalOptions& opts);
// The title the main window shows after decoding.
std::string DecodedTitle(const GlobalOptions& opts, const BandState& band);

// A band named on the command line (`--band`, `band=`): an entry Product
// Information offers or custom edges LOW-HIGH, through the dialog's rules;
// a usage error naming the offered bands otherwise. `band` is the document's
// band, which the result replaces.
BandState BandOption(const GlobalOptions& opts, const std::string& text, const BandState& band);

// Sets the band of `doc` as Product Information's OK does: the channels
// stay as they are. Returns the note naming those now outside the band (for
// stderr once the document is saved), or an empty text.
std::string ApplyBand(const GlobalOptions& opts, Document& doc, const BandState& band);

// The labelled channels, one "  N  label" line each (texts from the file
// made safe for a terminal).
std::string LabelLines(const ChannelLabels& labels);

// A --password value: at most six decimal digits, else CliError.
PasswordBytes PasswordOption(const std::string& digits);

}  // namespace vl614::cli
