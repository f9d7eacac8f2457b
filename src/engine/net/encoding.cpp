/*
 * Turns bytes into plain ASCII text, for addresses and as digests.
 */
#include "engine/net/encoding.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace engine {

std::string EscapeForUrl(std::string_view text) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    // The cast keeps bytes above 127 from being formatted as negative numbers: "é" in UTF-8
    // becomes "%C3%A9".
    for (const char byte : text)
        escaped += kPlain.find(byte) != kPlain.npos ? std::string(1, byte) : fmt::format("%{:02X}", std::uint8_t(byte));
    return escaped;
}

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    // Padding to two digits keeps the length at 32: byte 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace engine
