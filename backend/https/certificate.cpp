/*
 * Keeps a key and a self-signed certificate on disk for the local server.
 * EnsureLocalhostCertificate returns the pair it finds if IsUsable accepts it; otherwise it makes
 * a key, has SelfSign build the certificate around it, and saves both. A fault in the old pair
 * only leads to a new one, while a failure in making the new one throws.
 */
#include "backend/https/certificate.h"

#include <ctime>
#include <optional>
#include <string>
#include <utility>

#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include "backend/https/openssl.h"
#include "base/private_files.h"

namespace Plovik::Backend {
namespace {

namespace fs = std::filesystem;
using OpenSsl::Check;
using OpenSsl::Owned;

using File = Owned<BIO, BIO_free>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using X509Certificate = Owned<X509, X509_free>;

// A certificate of 825 days is thus replaced after 795. A lifetime of 30 days or less would have
// every call make a new pair.
constexpr std::chrono::seconds kRenewalMargin = std::chrono::days(30);

// Far above the size of a certificate or a key of ours.
constexpr std::size_t kMostPemBytes = 64 << 10;

// Nothing where it is missing, or is no plain file of a PEM's size, as a pipe that would be read
// for good.
std::optional<std::string> ReadPem(const fs::path& file) {
  try {
    return PZ::ReadWholeFile(file, kMostPemBytes);
  } catch (const PZ::FileError&) {
    return std::nullopt;
  }
}

// The BIO reads the string in place without copying it, so the text must outlive the reader.
File Reader(const std::string& text) {
  return File(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())));
}

bool IsUsable(const Certificate& files) {
  const std::optional<std::string> certificateText = ReadPem(files.certificateFile);
  const std::optional<std::string> keyText = ReadPem(files.keyFile);
  if (!certificateText || !keyText) return false;
  const File certificateFile = Reader(*certificateText);
  const File keyFile = Reader(*keyText);
  if (!certificateFile || !keyFile) return false;

  char noPassphrase[] = "";  // Or a locked key would make OpenSSL ask at the terminal.
  const X509Certificate certificate(
      PEM_read_bio_X509(certificateFile.get(), nullptr, nullptr, noPassphrase));
  const Key key(PEM_read_bio_PrivateKey(keyFile.get(), nullptr, nullptr, noPassphrase));
  std::time_t renewal = std::time(nullptr) + kRenewalMargin.count();
  // The null checks come first, as the calls after them need both objects. The key must match the
  // certificate and have signed it. The time comparisons return 0 for a date they cannot read,
  // which fails both tests.
  return certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1 &&
         X509_verify(certificate.get(), key.get()) == 1 &&
         X509_cmp_current_time(X509_get0_notBefore(certificate.get())) < 0 &&
         X509_cmp_time(X509_get0_notAfter(certificate.get()), &renewal) > 0;
}

bool AddExtension(X509* certificate, int id, const char* value) {
  X509V3_CTX context;
  // The certificate is both issuer and subject here, and the key identifiers are worked out from
  // it.
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
      X509V3_EXT_conf_nid(nullptr, &context, id, value));
  return extension && X509_add_ext(certificate, extension.get(), -1);
}

// No authority: whoever trusts it trusts this one server, and nothing that its key might sign.
X509Certificate SelfSign(EVP_PKEY* key, std::chrono::days lifetime) {
  X509Certificate owned(X509_new());
  X509* certificate = owned.get();
  const auto* commonName = reinterpret_cast<const unsigned char*>("Plovik local back end");
  uint64_t serial = 0;
  // The chain stops at the first step that fails, and its order matters: the issuer copies the
  // subject's name, the subject key identifier hashes the public key, the authority's repeats that
  // identifier, and the signature covers everything set before it.
  Check(certificate && X509_set_version(certificate, X509_VERSION_3) &&
            RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial) == 1 &&
            ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), serial) &&
            // From yesterday, in case the clock is set back a little.
            X509_time_adj_ex(X509_getm_notBefore(certificate), -1, 0, nullptr) &&
            X509_time_adj_ex(X509_getm_notAfter(certificate), static_cast<int>(lifetime.count()), 0,
                             nullptr) &&
            X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                                       commonName, -1, -1, 0) &&
            X509_set_issuer_name(certificate, X509_get_subject_name(certificate)) &&
            X509_set_pubkey(certificate, key) &&
            AddExtension(certificate, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1") &&
            AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE") &&
            AddExtension(certificate, NID_ext_key_usage, "serverAuth") &&
            AddExtension(certificate, NID_subject_key_identifier, "hash") &&
            AddExtension(certificate, NID_authority_key_identifier, "keyid:always") &&
            X509_sign(certificate, key, EVP_sha256()) > 0,
        "Cannot make a certificate");
  return owned;
}

template <class Write>
void Save(const fs::path& path, Write write) {
  // Encoded in memory first, so that a failure there throws before the file is touched. The bytes
  // belong to this BIO, which must live until they are written.
  const File text(BIO_new(BIO_s_mem()));
  Check(text != nullptr && write(text.get()) == 1, "Cannot write " + path.string());
  char* bytes = nullptr;
  const long size = BIO_get_mem_data(text.get(), &bytes);
  PZ::WriteWholeFile(path, std::string_view(bytes, static_cast<std::size_t>(size)));
}

}  // namespace

Certificate EnsureLocalhostCertificate(const fs::path& directory, std::chrono::days lifetime) {
  PZ::MakePrivateFolder(directory);
  const Certificate files{directory / "certificate.pem", directory / "key.pem"};
  if (IsUsable(files)) return files;
  // The failed check may leave errors queued, which a later Check could report as its own reason.
  ERR_clear_error();

  const Key key(EVP_EC_gen("P-256"));
  Check(key != nullptr, "Cannot make a key");
  const X509Certificate certificate = SelfSign(key.get(), lifetime);
  // The key is written without a passphrase. If the second save fails, the new key lies beside an
  // old certificate or none, and the next call finds the mismatch and makes both again.
  Save(files.keyFile, [&](BIO* file) {
    return PEM_write_bio_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  Save(files.certificateFile,
       [&](BIO* file) { return PEM_write_bio_X509(file, certificate.get()); });
  return files;
}

}  // namespace Plovik::Backend
