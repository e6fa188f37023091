/*
 * Builds a throwaway authority and a server certificate signed by it, then writes both
 * certificates and the server's key as PEM files. NewCert fills in the common parts, AddExtension
 * adds what differs between the two, and Sign comes last because the signature covers everything
 * before it. The authority's key stays in memory and is gone when Make returns, so nothing more
 * can be issued under that authority.
 */
#include "tools/local_server/TestCertificates.h"

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

#include <sys/stat.h>

namespace nk::localserver {
namespace {

// These deleters free the OpenSSL objects on every way out, including when Check throws.
struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
  void operator()(X509* cert) const { X509_free(cert); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificates: ") + what);
}

Key NewKey() {
  Key key(EVP_EC_gen("P-256"));
  Check(key != nullptr, "cannot make a key");
  return key;
}

// The value is text in OpenSSL's configuration syntax. The context supplies the certificates that
// the key identifiers are derived from, so the subject's public key must be set before this is
// called.
void AddExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
  Check(extension != nullptr, "cannot make an extension");
  const int added = X509_add_ext(cert, extension, -1);
  // X509_add_ext stores a copy, so this one is freed in either case, and before the Check that may
  // throw.
  X509_EXTENSION_free(extension);
  Check(added == 1, "cannot add an extension");
}

// An unsigned certificate for the subject's key, issued by the issuer (itself when null).
Cert NewCert(EVP_PKEY* subjectKey, const std::string& commonName, X509* issuer) {
  Cert cert(X509_new());
  Check(cert != nullptr, "cannot make a certificate");
  // Versions count from zero: 2 means X.509 v3, the version that allows extensions.
  X509_set_version(cert.get(), 2);
  unsigned char serial[16];
  Check(RAND_bytes(serial, sizeof serial) == 1, "no random serial");
  // Clearing the top bit keeps the number within 127 bits, so its encoding needs no extra leading
  // byte.
  serial[0] &= 0x7f;  // positive
  BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
  BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert.get()));
  BN_free(number);
  // Valid from an hour ago, which tolerates a client clock running slightly behind, until 30 days
  // from now.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 30L * 24 * 3600);
  X509_set_pubkey(cert.get(), subjectKey);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                             -1, 0);
  // A self-signed certificate takes its own subject as issuer, so the subject name has to be
  // filled in before this point.
  X509* signer = issuer ? issuer : cert.get();
  X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
  AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
  // This copies the issuer's subject key identifier, which the authority already carries from its
  // own NewCert call; "always" makes a missing one an error.
  if (issuer) AddExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
  return cert;
}

// X509_sign returns the signature's size, or 0 on failure.
void Sign(X509* cert, EVP_PKEY* key) { Check(X509_sign(cert, key, EVP_sha256()) > 0, "cannot sign"); }

struct FileClose {
  void operator()(FILE* f) const { std::fclose(f); }
};

void WriteCert(const std::filesystem::path& path, X509* cert) {
  std::unique_ptr<FILE, FileClose> file(std::fopen(path.c_str(), "wb"));
  Check(file != nullptr, "cannot write a certificate file");
  Check(PEM_write_X509(file.get(), cert) == 1, "cannot write a certificate");
}

// The mode is narrowed while the file is still empty, before any key text goes in. The null cipher
// leaves the PEM unencrypted, so no passphrase is needed to load it.
void WriteKey(const std::filesystem::path& path, EVP_PKEY* key) {
  std::unique_ptr<FILE, FileClose> file(std::fopen(path.c_str(), "wb"));
  Check(file != nullptr, "cannot write a key file");
  ::chmod(path.c_str(), 0600);
  Check(PEM_write_PrivateKey(file.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1, "cannot write a key");
}

}  // namespace

// Every call makes a new authority and overwrites the three files, so a client still holding an
// earlier ca.pem will reject the new server certificate.
CertificateFiles TestCertificates::Make(const std::filesystem::path& folder, const CertificateNames& names) {
  std::filesystem::create_directories(folder);
  Key caKey = NewKey();
  Cert ca = NewCert(caKey.get(), "nukurin local test authority", nullptr);
  AddExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
  Sign(ca.get(), caKey.get());

  Key serverKey = NewKey();
  const std::string commonName = names.dnsNames.empty() ? "local server" : names.dnsNames.front();
  Cert server = NewCert(serverKey.get(), commonName, ca.get());
  AddExtension(server.get(), ca.get(), NID_basic_constraints, "critical,CA:FALSE");
  AddExtension(server.get(), ca.get(), NID_key_usage, "critical,digitalSignature");
  AddExtension(server.get(), ca.get(), NID_ext_key_usage, "serverAuth");
  std::string alternatives;
  for (const auto& dns : names.dnsNames) alternatives += (alternatives.empty() ? "DNS:" : ",DNS:") + dns;
  for (const auto& ip : names.ipAddresses) alternatives += (alternatives.empty() ? "IP:" : ",IP:") + ip;
  // With no names at all the extension is left out, as there would be no value to parse.
  if (!alternatives.empty()) AddExtension(server.get(), ca.get(), NID_subject_alt_name, alternatives);
  Sign(server.get(), caKey.get());

  CertificateFiles files{folder / "ca.pem", folder / "server.pem", folder / "server.key"};
  WriteCert(files.caFile, ca.get());
  WriteCert(files.certFile, server.get());
  WriteKey(files.keyFile, serverKey.get());
  return files;
}

}  // namespace nk::localserver
