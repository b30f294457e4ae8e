#pragma once
// The five data windows of the analyzer and the correction factor that
// normalises a windowed spectrum's power.

namespace quillon::spectrum {

enum WindowType : int { kRec = 0, kTri = 1, kHan = 2, kHam = 3, kBla = 4 };

// The weight of sample j of a block: halfWidth is the triangle's H, period
// the cosine windows' D.
float WindowWeight(int type, int j, int halfWidth, int period);

// e for n transform points: REC gives 1 for a full frame and
// sqrt(count / n) for a single zero-padded block of count samples; the other
// windows give float(sqrt(sumOfSquares / n)).
float CorrectionFactor(int type, bool framed, int count, int n, float sumOfSquares);

}  // namespace quillon::spectrum
