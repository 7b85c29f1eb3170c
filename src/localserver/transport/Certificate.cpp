/*
 * Builds an elliptic-curve key and an X.509 certificate signed by that same key, and stores both
 * as PEM files in the data folder. ensureCertificate drives the work: it fills in the fields,
 * signs last, then writes the key and the certificate. OpenSSL objects sit in owning pointers, so
 * a failed check can throw at these points without leaking them.
 */
#include "localserver/transport/Certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

#include "platform/core/Files.h"

namespace brannoc::localserver {
namespace {

constexpr long SECONDS_PER_DAY = 24 * 60 * 60;
constexpr long VALID_DAYS = 20 * 365;

template <typename T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

void check(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("Cannot make the server's certificate");
}

void describe(X509* certificate) {
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Validity starts a day in the past, so a client whose clock runs somewhat behind still
    // accepts a new certificate.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -SECONDS_PER_DAY);
    // The product is 7300 * 86400 = 630,720,000 seconds, which fits even a 32-bit long.
    X509_gmtime_adj(X509_getm_notAfter(certificate), VALID_DAYS * SECONDS_PER_DAY);

    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Brannoc server"), -1,
                               -1, 0);
    // Issuer and subject must be equal for a self-signed certificate.
    X509_set_issuer_name(certificate, name);

    const Owned<X509_EXTENSION, X509_EXTENSION_free> names(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1"));
    check(names && X509_add_ext(certificate, names.get(), -1));
}

template <typename Write>
std::string toPem(Write write) {
    const Owned<BIO, BIO_free_all> memory(BIO_new(BIO_s_mem()));
    check(memory && write(memory.get()));
    char* data = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &data);
    // The data pointer leads into the BIO's own memory, so the string copies the bytes before the
    // BIO is freed.
    return {data, static_cast<std::size_t>(size)};
}

}  // namespace

std::string certificateFile(const std::string& dataDir) {
    return dataDir + "/certificate.pem";
}

std::string privateKeyFile(const std::string& dataDir) {
    return dataDir + "/private-key.pem";
}

void ensureCertificate(const std::string& dataDir) {
    if (fileExists(certificateFile(dataDir)) && fileExists(privateKeyFile(dataDir)))
        return;

    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const Owned<X509, X509_free> certificate(X509_new());
    check(key && certificate);
    describe(certificate.get());
    check(X509_set_pubkey(certificate.get(), key.get()) && X509_sign(certificate.get(), key.get(), EVP_sha256()));

    // If the second write never happens, only the key exists; the next start then finds the pair
    // incomplete and makes both anew.
    writeFile(privateKeyFile(dataDir), toPem([&](BIO* out) {
                  return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
              }));
    writeFile(certificateFile(dataDir), toPem([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); }));
}

}  // namespace brannoc::localserver
