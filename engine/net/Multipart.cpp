/*
 * Builds a form body by appending each part, already framed with boundary and headers, to one
 * growing string; names and types are made fit for header lines on the way in, while values and
 * file bytes go in untouched.
 */
#include "engine/net/Multipart.h"

#include "engine/data/Random.h"

namespace eng {

namespace {

// Names go inside quoted header parameters: quotes and line breaks would end
// them early, so they are percent-encoded as browsers do.
std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"')
      out += "%22";
    else if (c == '\r')
      out += "%0D";
    else if (c == '\n')
      out += "%0A";
    else
      out += c;
  }
  return out + "\"";
}

// The content type stands unquoted on its own header line, where a line break would begin another
// header, so breaks are dropped: "text/plain\r\nX: 1" becomes "text/plainX: 1".
std::string headerValue(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != '\r' && c != '\n') out += c;
  return out;
}

}  // namespace

Multipart::Multipart() : boundary_("----LiventaFormBoundary" + randomHexId(16)) {}

Multipart::Multipart(std::string boundary) : boundary_(std::move(boundary)) {}

Multipart& Multipart::addField(const std::string& name, const std::string& value) {
  parts_ += "--" + boundary_ + "\r\n";
  parts_ += "Content-Disposition: form-data; name=" + quoted(name) + "\r\n\r\n";
  parts_ += value + "\r\n";
  return *this;
}

Multipart& Multipart::addFile(const std::string& name, const std::string& fileName,
                              const std::string& contentType, const std::string& bytes) {
  parts_ += "--" + boundary_ + "\r\n";
  parts_ +=
      "Content-Disposition: form-data; name=" + quoted(name) + "; filename=" + quoted(fileName) + "\r\n";
  parts_ += "Content-Type: " + headerValue(contentType) + "\r\n\r\n";
  parts_ += bytes + "\r\n";
  return *this;
}

std::string Multipart::contentType() const { return "multipart/form-data; boundary=" + boundary_; }

// The closing delimiter is added to the returned copy and not kept in parts_, so more parts can
// still follow a call.
std::string Multipart::body() const { return parts_ + "--" + boundary_ + "--\r\n"; }

}  // namespace eng
