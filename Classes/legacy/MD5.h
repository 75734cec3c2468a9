// The MD5 digest of RFC 1321, taken piece by piece: one Init, any number of Updates, one Final.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t kMD5DigestSize = 16;

struct MY_MD5_Context {
    /// The bytes taken so far are countHigh * 2^29 + countLow, so that countHigh is the bit count's high word.
    std::uint32_t countLow;
    std::uint32_t countHigh;
    std::uint32_t stateA;
    std::uint32_t stateB;
    std::uint32_t stateC;
    std::uint32_t stateD;
    /// Input that does not fill a block yet.
    unsigned char pending[64];
    /// The block that is being transformed.
    std::uint32_t words[16];
};

void MY_MD5_Init(MY_MD5_Context* context);
void MY_MD5_Update(MY_MD5_Context* context, const void* data, std::uint32_t size);
/// Writes kMD5DigestSize bytes and wipes the context.
void MY_MD5_Final(unsigned char* result, MY_MD5_Context* context);
