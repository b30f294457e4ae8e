#pragma once
// Qt's drawing routines use AVX2 where the processor has it and may return
// with the upper halves of the vector registers still in use. Until they are
// cleared, every SSE instruction of the program's own code pays for the
// switch: measured, log10 runs 17 times slower after a text was drawn, and
// with it the spectrum's dB trace and the FFT. The canvas clears them after
// each call into Qt's painting.
namespace quillon::platform::qt {

inline void ClearUpperVectorState() {
#if defined(__x86_64__) && defined(__GNUC__)
  static const bool avx = __builtin_cpu_supports("avx");
  if (avx) asm volatile("vzeroupper");
#endif
}

}  // namespace quillon::platform::qt
