// Channel lists in the multi-radio layout for `vl614 import`.
#pragma once
#include <string>

#include "Cli.h"

namespace vl614::cli {

// True when the CSV text's header names the multi-radio layout.
bool IsMultiRadioList(const std::string& csvText);

// Takes such a list into the document at `datPath` and saves it. Refused rows
// go to stderr with their lines and reasons; without `skipBad` any refused row
// leaves the document untouched (exit 1), with it the rest are taken.
int ImportMultiRadioList(const GlobalOptions& opts, const std::string& datPath, const std::string& csvText,
                         bool skipBad);

}  // namespace vl614::cli
