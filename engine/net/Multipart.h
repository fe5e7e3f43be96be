#pragma once
// multipart/form-data bodies (RFC 7578): text fields and file fields, parts
// separated by a boundary drawn from the secure source, lines ended by CR LF.
#include <string>
#include <vector>

namespace eng {

class Multipart {
 public:
  Multipart();                               // draws the boundary
  explicit Multipart(std::string boundary);  // a fixed boundary, for tests

  Multipart& addField(const std::string& name, const std::string& value);
  Multipart& addFile(const std::string& name, const std::string& fileName, const std::string& contentType,
                     const std::string& bytes);

  const std::string& boundary() const { return boundary_; }
  // "multipart/form-data; boundary=..." for the request's Content-Type.
  std::string contentType() const;
  std::string body() const;

 private:
  std::string boundary_;
  std::string parts_;
};

}  // namespace eng
