#pragma once

namespace engine {

// The most pixels a picture may have on a side. The asset pack's manifest holds its pictures to it,
// and a picture whose header claims more is refused before anything decodes it: a header may claim
// 2^31 a side, and decoding 100000 x 100000 alone asks for 40 GB.
inline constexpr int kLargestPictureSide = 8192;

}  // namespace engine
