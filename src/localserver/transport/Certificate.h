#pragma once

// The server's own TLS identity, made at its first start.

#include <string>

namespace brannoc::localserver {

/// The public half, which clients are told to trust.
std::string certificateFile(const std::string& dataDir);
std::string privateKeyFile(const std::string& dataDir);

/// Makes a self-signed certificate and its key unless the folder holds both.
void ensureCertificate(const std::string& dataDir);

}  // namespace brannoc::localserver
