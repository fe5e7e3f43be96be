#pragma once
// Cuts a text into "//" headers, each with the text lines that follow it.
#include <string>
#include <vector>

#include "main/Value.h"

namespace app {

struct LineSplitHeader {
  std::string text;                // the header line without "//"
  std::string textFull;            // each following line after a line feed
  std::vector<std::string> recs;   // the following lines
  Value toValue() const;           // {type:"header", text, textFull, recs:[{type:"text", text}]}
};

// Lines before the first header are dropped; a header that ends the text
// with no line after it gives no record.
std::vector<LineSplitHeader> LineSplit(const std::string& text);

}  // namespace app
