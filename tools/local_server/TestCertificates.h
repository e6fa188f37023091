// Certificates made at test time for the local server's HTTPS: a fresh authority of its
// own and a server certificate it signs, for the names given. The client trusts the
// authority's file; nothing is installed anywhere. Keys are written readable by the owner
// only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace nk::localserver {

struct CertificateNames {
  std::vector<std::string> dnsNames = {"localhost"};
  std::vector<std::string> ipAddresses = {"127.0.0.1"};
};

struct CertificateFiles {
  // The authority's certificate: what the client trusts.
  std::filesystem::path caFile;
  // The server's certificate and its key: what the server presents.
  std::filesystem::path certFile;
  std::filesystem::path keyFile;
};

class TestCertificates {
 public:
  // Writes ca.pem, server.pem and server.key into the folder (made when missing). Throws
  // std::runtime_error when OpenSSL or the files fail.
  static CertificateFiles Make(const std::filesystem::path& folder, const CertificateNames& names = {});
};

}  // namespace nk::localserver
