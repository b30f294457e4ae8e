// The transforms when their tables cannot be allocated. 65536 points is a
// length no other test uses, so its tables are built here for the first time.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "spectrum/fft.h"
#include "spectrum/fft_failing_allocation.h"
#include "spectrum/fft_test_signals.h"
#include "spectrum/reference_fft.h"

namespace quillon::spectrum {
namespace {

constexpr std::size_t kUnusedLength = 65536;

bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

// The failed call must leave both arrays as they were, and once the allocator works again, the
// same length must build its tables and match the reference bit for bit.
TEST(FftOutOfMemory, RealTransformReportsItUntilMemoryReturns) {
  std::vector<float> x = fixtures::Noise(kUnusedLength, 20),
                     im = fixtures::Noise(kUnusedLength, 21);
  const std::vector<float> xBefore = x, imBefore = im;
  // Declared outside the inner scope so that the checks run after the allocator works again, where
  // googletest can allocate its failure messages.
  RealFftResult result;
  {
    // Built with the default limit 0, so every allocation on this thread throws.
    const fixtures::FailingAllocation failing;
    result = RealFft(x, im);
  }
  EXPECT_EQ(result, RealFftResult::OutOfMemory);
  EXPECT_TRUE(SameBits(x, xBefore) && SameBits(im, imBefore));

  std::vector<float> expectedX = x, expectedIm = im;
  reference::RealFft(expectedX, expectedIm, false);
  EXPECT_EQ(RealFft(x, im), RealFftResult::Ok);
  EXPECT_TRUE(SameBits(x, expectedX) && SameBits(im, expectedIm));
}

// With no allocation possible, the complex transform must still give the reference's bits, so it
// cannot depend on building its tables.
TEST(FftOutOfMemory, ComplexTransformStillGivesItsResult) {
  std::vector<float> re = fixtures::Noise(kUnusedLength, 22),
                     im = fixtures::Noise(kUnusedLength, 23);
  std::vector<float> expectedRe = re, expectedIm = im;
  reference::Fft(expectedRe, expectedIm, true);
  {
    const fixtures::FailingAllocation failing;
    Fft(re, im, true);
  }
  EXPECT_TRUE(SameBits(re, expectedRe) && SameBits(im, expectedIm));
}

}  // namespace
}  // namespace quillon::spectrum
