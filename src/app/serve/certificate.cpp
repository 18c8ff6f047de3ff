/*
 * Makes a P-256 key and a certificate signed with that same key, all in memory, and gives both as
 * PEM text. Own ties the OpenSSL objects to their free functions, so that they are released when
 * an Error is thrown halfway.
 */
#include "app/serve/certificate.h"

#include <memory>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "engine/base/error.h"

namespace tarn {
namespace {

template <class T>
auto Own(T* object, void (*free)(T*)) {
    // OpenSSL reports a failed creation with null. Checking it here lets callers use the pointer
    // at once.
    if (!object) throw Error("Cannot make the server's certificate");
    return std::unique_ptr<T, void (*)(T*)>(object, free);
}

template <class Write>
std::string ToPem(Write write) {
    const auto memory = Own(BIO_new(BIO_s_mem()), BIO_free_all);
    write(memory.get());
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    // The text belongs to the memory BIO and has no closing zero, so it is copied by size before
    // the BIO is freed.
    return std::string(text, size);
}

}  // namespace

Identity MakeLoopbackIdentity() {
    constexpr long kDay = 24 * 60 * 60;
    const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto owned = Own(X509_new(), X509_free);
    X509* certificate = owned.get();

    // Extensions, such as the addresses below, need version 3.
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Starting a day back lets a client whose clock is somewhat behind accept it.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 30 * kDay);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("tarn-serve"),
                               -1, -1, 0);
    // Issuer and subject are the same, as in any self-signed certificate.
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, key.get());
    const auto addresses =
        Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1,IP:::1"),
            X509_EXTENSION_free);
    // The certificate gets a copy, so `addresses` still frees its own.
    X509_add_ext(certificate, addresses.get(), -1);
    // The signature covers all the fields above, so they must be set before it.
    X509_sign(certificate, key.get(), EVP_sha256());

    return {ToPem([&](BIO* out) { PEM_write_bio_X509(out, certificate); }), ToPem([&](BIO* out) {
                PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            })};
}

}  // namespace tarn
