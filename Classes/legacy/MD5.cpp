/*
 * Digests input of any length in blocks of 64 bytes. Update counts the bytes, completes a block
 * left over from the call before, digests whole blocks straight from the caller's memory and keeps
 * the rest in pending. Final pads that rest, appends the length in bits and writes out the state.
 * Init has to come first, and again before a context is reused, as Final zeroes the state too.
 */
#include "Classes/legacy/MD5.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace {

constexpr std::uint32_t kBlockSize = 64;
constexpr std::uint32_t kLengthOffset = 56;
// The low count keeps 29 bits so that it still fits 32 when turned into bits: (2^29 - 1) * 8 is
// 2^32 - 8.
constexpr int kLowCountBits = 29;
constexpr int kSteps = 64;
constexpr int kStepsPerRound = 16;

struct Round {
    std::uint32_t (*mix)(std::uint32_t b, std::uint32_t c, std::uint32_t d);
    int firstWord;
    int wordStride;
    int rotations[4];
};

constexpr Round kRounds[] = {
    {[](auto b, auto c, auto d) { return (b & c) | (~b & d); }, 0, 1, {7, 12, 17, 22}},
    {[](auto b, auto c, auto d) { return (b & d) | (c & ~d); }, 1, 5, {5, 9, 14, 20}},
    {[](auto b, auto c, auto d) { return b ^ c ^ d; }, 5, 3, {4, 11, 16, 23}},
    {[](auto b, auto c, auto d) { return c ^ (b | ~d); }, 0, 7, {6, 10, 15, 21}},
};

/// The standard defines step i's constant as the first 32 binary places of |sin(i + 1)|.
std::array<std::uint32_t, kSteps> makeStepConstants()
{
    std::array<std::uint32_t, kSteps> constants;
    for (int step = 0; step < kSteps; ++step)
        constants[step] = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(step + 1.0)), 32));
    return constants;
}

std::uint32_t readWord(const unsigned char* bytes)
{
    // The first byte is the lowest, so 01 02 03 04 reads as 0x04030201. The last one is made
    // unsigned first, since a shift by 24 could reach an int's sign bit.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24;
}

unsigned char* writeWord(unsigned char* bytes, std::uint32_t word)
{
    for (int shift = 0; shift < 32; shift += 8)
        *bytes++ = static_cast<unsigned char>(word >> shift);
    return bytes;
}

void runSteps(MY_MD5_Context& context)
{
    static const auto constants = makeStepConstants();

    std::uint32_t a = context.stateA, b = context.stateB, c = context.stateC, d = context.stateD;
    for (int step = 0; step < kSteps; ++step) {
        const Round& round = kRounds[step / kStepsPerRound];
        // The step count runs on over all rounds, which changes nothing as 16 strides are a
        // multiple of 16: step 17 takes word (1 + 5 * 17) % 16 = 6, the second of its round.
        const std::uint32_t word = context.words[(round.firstWord + round.wordStride * step) % kStepsPerRound];
        // Taken before the variables shift, as a is overwritten next and mix needs the old b, c
        // and d.
        const std::uint32_t sum = a + round.mix(b, c, d) + word + constants[step];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, round.rotations[step % 4]);
    }
    context.stateA += a;
    context.stateB += b;
    context.stateC += c;
    context.stateD += d;
}

/// Takes whole blocks, and returns the position after the last.
const unsigned char* MY_MD5_Transform(MY_MD5_Context* context, const unsigned char* data, std::uint32_t size)
{
    for (; size >= kBlockSize; size -= kBlockSize) {
        for (std::uint32_t& word : context->words) {
            word = readWord(data);
            data += sizeof word;
        }
        runSteps(*context);
    }
    return data;
}

} // namespace

void MY_MD5_Init(MY_MD5_Context* context)
{
    *context = {.stateA = 0x67452301, .stateB = 0xefcdab89, .stateC = 0x98badcfe, .stateD = 0x10325476};
}

void MY_MD5_Update(MY_MD5_Context* context, const void* data, std::uint32_t size)
{
    // The low count is enough for this, as 2^29 is a multiple of 64.
    const std::uint32_t used = context->countLow % kBlockSize;
    const std::uint64_t count = std::uint64_t{context->countLow} + size;
    context->countLow = static_cast<std::uint32_t>(count % (1u << kLowCountBits));
    context->countHigh += static_cast<std::uint32_t>(count >> kLowCountBits);

    const auto* bytes = static_cast<const unsigned char*>(data);
    if (used > 0) {
        const std::uint32_t taken = std::min(size, kBlockSize - used);
        std::copy_n(bytes, taken, context->pending + used);
        if (used + taken < kBlockSize)
            return;
        MY_MD5_Transform(context, context->pending, kBlockSize);
        bytes += taken;
        size -= taken;
    }
    bytes = MY_MD5_Transform(context, bytes, size);
    std::copy_n(bytes, size % kBlockSize, context->pending);
}

void MY_MD5_Final(unsigned char* result, MY_MD5_Context* context)
{
    unsigned char* const block = context->pending;
    const std::uint32_t used = context->countLow % kBlockSize;
    block[used] = 0x80;
    std::fill(block + used + 1, block + kBlockSize, 0);
    // The length needs the last 8 bytes. After 55 used bytes the 0x80 still fits before it; after
    // 56 it does not, so this block goes off without a length and a zeroed one follows to carry
    // it.
    if (used >= kLengthOffset) {
        MY_MD5_Transform(context, block, kBlockSize);
        std::fill_n(block, kBlockSize, 0);
    }
    writeWord(writeWord(block + kLengthOffset, context->countLow * 8), context->countHigh);
    MY_MD5_Transform(context, block, kBlockSize);

    for (const std::uint32_t word : {context->stateA, context->stateB, context->stateC, context->stateD})
        result = writeWord(result, word);
    *context = {};
}
