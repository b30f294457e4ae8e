#pragma once
// Two 8-bit channels at ±1 V full scale (zero level 128, 1/128 V per
// count), the record most oscilloscope tests draw.
#include "document/lumetra_doc.h"

namespace quillon::scope {

inline void UseEightBitOneVoltChannels(document::CLumetraDoc& doc) {
  for (auto* channel : {&doc.channelA, &doc.channelB}) {
    channel->bits = 8;
    channel->fullScaleMax = 1;
    channel->fullScaleMin = -1;
    channel->exponentCode = 12;
  }
  doc.zeroLevelA = 128;
  doc.zeroLevelB = 128;
  doc.channelMask = panel::ChannelMask::AB;
}

}  // namespace quillon::scope
