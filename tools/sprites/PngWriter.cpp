/*
 * Turns raw RGBA rows into a complete PNG file held in memory. Encode picks a filter for each row,
 * joins the filtered rows into one buffer, passes it to Deflate and wraps the result in a zlib
 * header, a checksum and the PNG chunks. Deflate first has Match turn the whole buffer into
 * tokens, then has WriteBlock code them in slices. The slices share one BitWriter, because a block
 * may end in the middle of a byte, so the bits may be flushed only after the last block.
 */
#include "PngWriter.h"

// Deflate in brief: the filtered rows are matched against the last 32 KiB with a hash chain (LZ77),
// then written in blocks of up to 64 Ki symbols, each with length-limited Huffman codes built from the
// block's own symbol counts (RFC 1951, block type 2).

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>
#include <queue>

namespace {

// Packs bit fields into bytes, lowest bit first, as deflate requires. It appends to the caller's
// vector through a reference, so that vector must outlive the writer.
class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& out) : mOut(out) {}
    // Bits above count must be zero, or they would be OR-ed into the fields that follow. Fewer
    // than 8 bits are pending on entry, so a full 32-bit field still fits the 64-bit accumulator.
    // Put(1, 1) then Put(2, 2) leaves binary 101 pending.
    void Put(uint32_t bits, int count) {
        mAcc |= static_cast<uint64_t>(bits) << mCount;
        mCount += count;
        while (mCount >= 8) {
            mOut.push_back(static_cast<uint8_t>(mAcc));
            mAcc >>= 8;
            mCount -= 8;
        }
    }
    // Huffman codes go most significant bit first.
    void PutCode(uint32_t code, int length) {
        // Put sends the lowest bit first, so the code is mirrored beforehand: code 110 of length 3
        // becomes 011, and its leading 1 goes out first.
        uint32_t rev = 0;
        for (int i = 0; i < length; ++i)
            rev |= ((code >> i) & 1u) << (length - 1 - i);
        Put(rev, length);
    }
    // Pads the last byte with zero bits. Calling it between blocks would put padding where a
    // decoder expects the next block header.
    void Flush() {
        if (mCount > 0) mOut.push_back(static_cast<uint8_t>(mAcc));
        mAcc = 0;
        mCount = 0;
    }

private:
    std::vector<uint8_t>& mOut;
    uint64_t mAcc = 0;
    int mCount = 0;
};

// Code lengths for the counts, none longer than maxBits.
std::vector<int> HuffmanLengths(std::vector<uint32_t> freq, int maxBits) {
    const size_t n = freq.size();
    std::vector<int> lengths(n, 0);
    for (;;) {
        std::vector<size_t> used;
        for (size_t i = 0; i < n; ++i) {
            if (freq[i] > 0) used.push_back(i);
        }
        std::fill(lengths.begin(), lengths.end(), 0);
        if (used.empty()) return lengths;
        // A lone symbol would sit at the root with depth 0 and get no bits at all, so it is given
        // a one-bit code.
        if (used.size() == 1) {
            lengths[used[0]] = 1;
            return lengths;
        }
        // Leaves hold their symbol and no children; inner nodes have symbol -1. Children are
        // indices rather than pointers, since the vector may reallocate while the tree grows.
        struct Node {
            uint64_t weight;
            int left, right, symbol;
        };
        std::vector<Node> nodes;
        using Item = std::pair<uint64_t, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<Item>> heap;
        for (size_t s : used) {
            nodes.push_back({freq[s], -1, -1, static_cast<int>(s)});
            heap.push({freq[s], static_cast<int>(nodes.size() - 1)});
        }
        // Joins the two lightest nodes until one root is left. Equal weights are ordered by node
        // index, so the same counts give the same lengths on each run. Counts 1, 1, 2 end up with
        // lengths 2, 2, 1.
        while (heap.size() > 1) {
            const Item a = heap.top();
            heap.pop();
            const Item b = heap.top();
            heap.pop();
            nodes.push_back({a.first + b.first, a.second, b.second, -1});
            heap.push({a.first + b.first, static_cast<int>(nodes.size() - 1)});
        }
        int longest = 0;
        std::vector<std::pair<int, int>> stack{{heap.top().second, 0}};
        while (!stack.empty()) {
            const auto [index, depth] = stack.back();
            stack.pop_back();
            const Node& node = nodes[index];
            if (node.symbol >= 0) {
                lengths[node.symbol] = depth;
                longest = std::max(longest, depth);
            } else {
                stack.push_back({node.left, depth + 1});
                stack.push_back({node.right, depth + 1});
            }
        }
        if (longest <= maxBits) return lengths;
        // Too deep: flatten the counts and try again.
        for (uint32_t& f : freq) {
            // The OR with 1 keeps a used symbol from dropping to zero and losing its code.
            // Repeated halving brings the counts towards 1, where the tree is nearly balanced: 286
            // symbols then need at most 9 bits and 19 need at most 5, so the retries end.
            if (f > 0) f = (f >> 1) | 1u;
        }
    }
}

// Derives the codes from the lengths alone, which is why a block only has to send lengths. Lengths
// must not exceed 15, the last index of the arrays. Unused symbols keep code 0 and length 0.
std::vector<uint32_t> CanonicalCodes(const std::vector<int>& lengths) {
    std::array<int, 16> count{};
    for (int l : lengths) {
        if (l > 0) ++count[l];
    }
    std::array<uint32_t, 16> next{};
    uint32_t code = 0;
    for (int bits = 1; bits < 16; ++bits) {
        code = (code + count[bits - 1]) << 1;
        next[bits] = code;
    }
    next[1] = 0;
    code = 0;
    // Each length starts where the shorter codes left off, shifted by one bit. Lengths 2, 2, 1
    // give the third symbol code 0 and the first two codes 10 and 11, in symbol order.
    for (int bits = 1; bits < 16; ++bits) {
        next[bits] = code;
        code = (code + count[bits]) << 1;
    }
    std::vector<uint32_t> codes(lengths.size(), 0);
    for (size_t i = 0; i < lengths.size(); ++i) {
        if (lengths[i] > 0) codes[i] = next[lengths[i]]++;
    }
    return codes;
}

// The tables pair each symbol's smallest value with the number of extra bits that select a value
// above it. Length 258 has a symbol of its own without extra bits, so the symbol before it is used
// only up to 257.
constexpr int kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kDistBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                               33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// One LZ77 token: a literal byte (dist == 0) or a match.
struct Token {
    uint16_t litOrLen;
    uint16_t dist;
};

// Needs len >= 3, or the search would run off the front of the table. Length 20 gives index 12
// (base 19), so the block writes symbol 269 and the value 1 in two extra bits.
int LengthSymbol(int len) {
    int i = 28;
    while (kLengthBase[i] > len)
        --i;
    return i;
}

// Needs dist >= 1. Distance 100 gives index 13 (base 97) and the value 3 in five extra bits.
int DistSymbol(int dist) {
    int i = 29;
    while (kDistBase[i] > dist)
        --i;
    return i;
}

// Greedy matcher: at each position it takes the longest match found among at most 48 earlier
// positions with the same hash. head holds the newest position for a hash and prev links each
// position to the one before it. Positions are stored as int, which limits the input size.
std::vector<Token> Match(const std::vector<uint8_t>& data) {
    constexpr int kWindow = 32768, kHashBits = 15, kMaxChain = 48, kMaxLen = 258;
    std::vector<int> head(1 << kHashBits, -1), prev(data.size(), -1);
    auto hash = [&](size_t i) {
        return ((data[i] << 10) ^ (data[i + 1] << 5) ^ data[i + 2]) & ((1 << kHashBits) - 1);
    };
    std::vector<Token> tokens;
    const size_t n = data.size();
    size_t i = 0;
    auto insert = [&](size_t at) {
        // The hash reads three bytes, so the last two positions are never entered.
        if (at + 2 >= n) return;
        const int h = hash(at);
        prev[at] = head[h];
        head[h] = static_cast<int>(at);
    };
    while (i < n) {
        int bestLen = 0, bestDist = 0;
        if (i + 2 < n) {
            int cand = head[hash(i)];
            for (int chain = 0; cand >= 0 && chain < kMaxChain; ++chain, cand = prev[cand]) {
                const int dist = static_cast<int>(i) - cand;
                // Chains run from newest to oldest, so once one candidate is too far back the rest
                // are too.
                if (dist > kWindow) break;
                int len = 0;
                const int maxLen = static_cast<int>(std::min<size_t>(kMaxLen, n - i));
                // The source may overlap the bytes being matched. Ten equal bytes become one
                // literal and a match of length 9 at distance 1.
                while (len < maxLen && data[cand + len] == data[i + len])
                    ++len;
                // The strict comparison keeps the nearest of equally long matches, and a shorter
                // distance never needs more extra bits.
                if (len > bestLen) {
                    bestLen = len, bestDist = dist;
                    if (len == maxLen) break;
                }
            }
        }
        // Different bytes can share a hash, so a candidate may match fewer than three bytes, which
        // has no length symbol.
        if (bestLen >= 3) {
            tokens.push_back({static_cast<uint16_t>(bestLen), static_cast<uint16_t>(bestDist)});
            // Positions inside the match are entered as well, so later matches can start there.
            for (int k = 0; k < bestLen; ++k)
                insert(i + k);
            i += bestLen;
        } else {
            tokens.push_back({data[i], 0});
            insert(i);
            ++i;
        }
    }
    return tokens;
}

// Makes two passes over the tokens: one counts symbols to build the codes, the other writes them.
// Both must map tokens to symbols the same way, or a symbol could turn up without a code.
void WriteBlock(BitWriter& bw, const Token* tokens, size_t count, bool last) {
    std::vector<uint32_t> litFreq(286, 0), distFreq(30, 0);
    for (size_t i = 0; i < count; ++i) {
        if (tokens[i].dist == 0) {
            ++litFreq[tokens[i].litOrLen];
        } else {
            ++litFreq[257 + LengthSymbol(tokens[i].litOrLen)];
            ++distFreq[DistSymbol(tokens[i].dist)];
        }
    }
    // Symbol 256 ends the block and occurs once, so it must be counted to get a code. It also
    // keeps hlit at 257 or more.
    litFreq[256] = 1;
    if (std::accumulate(distFreq.begin(), distFreq.end(), 0u) == 0) distFreq[0] = 1;
    const std::vector<int> litLen = HuffmanLengths(litFreq, 15), distLen = HuffmanLengths(distFreq, 15);
    const std::vector<uint32_t> litCode = CanonicalCodes(litLen), distCode = CanonicalCodes(distLen);

    int hlit = 286, hdist = 30;
    while (hlit > 257 && litLen[hlit - 1] == 0)
        --hlit;
    while (hdist > 1 && distLen[hdist - 1] == 0)
        --hdist;
    // Literal and distance lengths form one sequence, so a run may cross from the first table into
    // the second.
    std::vector<int> all(litLen.begin(), litLen.begin() + hlit);
    all.insert(all.end(), distLen.begin(), distLen.begin() + hdist);

    // Run-length code the code lengths (symbols 16, 17, 18).
    struct Rle {
        int symbol, extra, extraBits;
    };
    std::vector<Rle> rle;
    for (size_t i = 0; i < all.size();) {
        size_t run = 1;
        while (i + run < all.size() && all[i + run] == all[i])
            ++run;
        if (all[i] == 0 && run >= 3) {
            // 200 zeros become two symbol 18 entries, for 138 and 62 zeros, with extra values 127
            // and 51.
            const size_t take = std::min<size_t>(run, 138);
            if (take >= 11) {
                rle.push_back({18, static_cast<int>(take - 11), 7});
            } else {
                rle.push_back({17, static_cast<int>(take - 3), 3});
            }
            i += take;
        } else if (all[i] != 0 && run >= 4) {
            rle.push_back({all[i], 0, 0});
            // Symbol 16 repeats the previous length, so the length itself is written first. A run
            // of 9 becomes the length, a repeat of 6 and two plain entries.
            const size_t take = std::min<size_t>(run - 1, 6);
            rle.push_back({16, static_cast<int>(take - 3), 2});
            i += take + 1;
        } else {
            rle.push_back({all[i], 0, 0});
            ++i;
        }
    }
    std::vector<uint32_t> clFreq(19, 0);
    for (const Rle& r : rle)
        ++clFreq[r.symbol];
    // These lengths are sent in three bits each, hence the limit of 7.
    const std::vector<int> clLen = HuffmanLengths(clFreq, 7);
    const std::vector<uint32_t> clCode = CanonicalCodes(clLen);
    // The format fixes this order. Trailing zero lengths are dropped, but at least four entries
    // are sent.
    static constexpr int kOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    int hclen = 19;
    while (hclen > 4 && clLen[kOrder[hclen - 1]] == 0)
        --hclen;

    bw.Put(last ? 1 : 0, 1);
    bw.Put(2, 2);
    bw.Put(hlit - 257, 5);
    bw.Put(hdist - 1, 5);
    bw.Put(hclen - 4, 4);
    for (int i = 0; i < hclen; ++i)
        bw.Put(clLen[kOrder[i]], 3);
    for (const Rle& r : rle) {
        bw.PutCode(clCode[r.symbol], clLen[r.symbol]);
        if (r.extraBits) bw.Put(r.extra, r.extraBits);
    }
    for (size_t i = 0; i < count; ++i) {
        const Token& t = tokens[i];
        if (t.dist == 0) {
            bw.PutCode(litCode[t.litOrLen], litLen[t.litOrLen]);
            continue;
        }
        const int ls = LengthSymbol(t.litOrLen);
        bw.PutCode(litCode[257 + ls], litLen[257 + ls]);
        if (kLengthExtra[ls]) bw.Put(t.litOrLen - kLengthBase[ls], kLengthExtra[ls]);
        const int ds = DistSymbol(t.dist);
        bw.PutCode(distCode[ds], distLen[ds]);
        if (kDistExtra[ds]) bw.Put(t.dist - kDistBase[ds], kDistExtra[ds]);
    }
    bw.PutCode(litCode[256], litLen[256]);
}

uint32_t Crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // Inverting on entry and exit lets a caller pass an earlier result as crc to continue over
    // more data.
    crc = ~crc;
    for (size_t i = 0; i < n; ++i)
        crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(static_cast<uint8_t>(v >> s));
}

// The size field counts the body alone, while the checksum covers the type and the body. type must
// have at least four characters.
void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
    PutU32(out, static_cast<uint32_t>(body.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    PutU32(out, Crc32(out.data() + start, out.size() - start));
}

// Picks the neighbour closest to a + b - c, with ties going to a, then b, as the decoder does. For
// 50, 60 and 52 the estimate is 58, so b is chosen.
uint8_t Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : (pb <= pc ? b : c));
}

}  // namespace

std::vector<uint8_t> PngWriter::Deflate(const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out;
    BitWriter bw(out);
    const std::vector<Token> tokens = Match(data);
    constexpr size_t kBlock = 1 << 16;
    // Empty input still needs a final block, here one holding just the end symbol.
    if (tokens.empty()) {
        const Token none[1] = {};
        WriteBlock(bw, none, 0, true);
    }
    // Blocks count tokens, not bytes. Matching ran over the whole input, so a match may reach back
    // into an earlier block.
    for (size_t start = 0; start < tokens.size(); start += kBlock) {
        const size_t count = std::min(kBlock, tokens.size() - start);
        WriteBlock(bw, tokens.data() + start, count, start + count >= tokens.size());
    }
    bw.Flush();
    return out;
}

// rgba must hold height rows of width * 4 bytes with no padding between them.
std::vector<uint8_t> PngWriter::Encode(const uint8_t* rgba, int width, int height) {
    const size_t stride = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> raw;
    raw.reserve((stride + 1) * height);
    std::vector<uint8_t> zero(stride, 0), candidate(stride);
    std::vector<uint8_t> best(stride);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba + y * stride;
        const uint8_t* up = y > 0 ? row - stride : zero.data();
        // Keep the filter whose residuals are smallest, the usual heuristic.
        long bestScore = -1;
        int bestFilter = 0;
        for (int filter = 0; filter < 5; ++filter) {
            long score = 0;
            for (size_t i = 0; i < stride; ++i) {
                // Predictions use the original bytes, not the filtered ones. The left neighbour is
                // four bytes back, the same channel of the previous pixel, and counts as 0 at the
                // row start.
                const int a = i >= 4 ? row[i - 4] : 0, b = up[i], c = i >= 4 ? up[i - 4] : 0;
                int pred = 0;
                switch (filter) {
                    case 1:
                        pred = a;
                        break;
                    case 2:
                        pred = b;
                        break;
                    case 3:
                        pred = (a + b) / 2;
                        break;
                    case 4:
                        pred = Paeth(a, b, c);
                        break;
                    default:
                        break;
                }
                candidate[i] = static_cast<uint8_t>(row[i] - pred);
                // Residuals wrap modulo 256 and are scored by their distance from zero: 255 stands
                // for -1 and costs 1.
                score += candidate[i] < 128 ? candidate[i] : 256 - candidate[i];
            }
            if (bestScore < 0 || score < bestScore) {
                bestScore = score, bestFilter = filter;
                best = candidate;
            }
        }
        raw.push_back(static_cast<uint8_t>(bestFilter));
        raw.insert(raw.end(), best.begin(), best.end());
    }

    std::vector<uint8_t> z{0x78, 0xda};
    const std::vector<uint8_t> deflated = Deflate(raw);
    z.insert(z.end(), deflated.begin(), deflated.end());
    // The Adler-32 sum covers the uncompressed rows, including their filter bytes. Both halves
    // stay below 65521, so each fits in 16 bits.
    uint32_t s1 = 1, s2 = 0;
    for (uint8_t b : raw) {
        s1 = (s1 + b) % 65521;
        s2 = (s2 + s1) % 65521;
    }
    PutU32(z, (s2 << 16) | s1);

    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> ihdr;
    PutU32(ihdr, static_cast<uint32_t>(width));
    PutU32(ihdr, static_cast<uint32_t>(height));
    // Eight bits per channel, RGBA, the standard compression and filter methods, no interlacing.
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    return png;
}
