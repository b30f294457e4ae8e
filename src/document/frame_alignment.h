#pragma once
// After a document is read from a file, the sampling toolbar is brought in
// line with its record: the record length box, the channels list (and with it
// whether a trigger source can be chosen), the resolution and the sampling
// frequency. The caller then recomputes the statistics.
#include "document/lumetra_doc.h"
#include "panel/parameter_toolbars.h"
#include "panel/sampling_parameters.h"
#include "platform/ui.h"

namespace quillon::document {

inline constexpr char kTypeNotRecognizedMessage[] = "Sampling Type not recognized";
inline constexpr char kResolutionNotRecognizedMessage[] = "Sampling Resolution not recognized";
inline constexpr char kFrequencyNotRecognizedMessage[] = "Sampling Frequency not recognized";

// A list without an entry for the record's mask, resolution or rate keeps its
// selection and the matching warning is shown; the record stays loaded. A
// resolution or rate that is found also becomes the shared sampling value.
void AlignFrameWithRecord(const CLumetraDoc& doc, panel::ParameterToolbars& toolbars,
                          const panel::PanelSettings& panel, panel::SamplingParameters& sampling,
                          platform::Ui& ui);

}  // namespace quillon::document
