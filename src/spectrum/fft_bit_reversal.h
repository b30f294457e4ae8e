#pragma once
// The bit-reversal reordering that starts the decimation-in-time transform:
// point i trades places with the point whose index has the bits of i in
// reverse order.
//
// It runs tile by tile. Split an index into a high part a and a low part d of
// b bits each and the middle part c between them: point (a, c, d) goes to
// (rev d, rev c, rev a). The 2^b × 2^b points that share c form a tile whose
// rows are 2^b consecutive points, and it lands on the tile of rev c turned
// over its diagonal. Passing whole tiles through a small buffer reads and
// writes each cache line once. Swapping point by point instead comes back to
// each line 2^b times, and its rows, a power of two apart, compete for the
// same cache sets: at 16384 points that is several times slower.
namespace quillon::spectrum {

// In place on the 2^stages points of one array.
void BitReverse(float* points, int stages);

}  // namespace quillon::spectrum
