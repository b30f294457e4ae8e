/*
 * Maps each SoundResult to the name of the matching multimedia-system or wave error constant,
 * returned as a view of a string literal.
 */
#include "platform/sound_result.h"

namespace quillon::platform {

std::string_view SoundResultName(SoundResult result) {
  switch (result) {
    case SoundResult::NoError: return "MMSYSERR_NOERROR";
    case SoundResult::Error: return "MMSYSERR_ERROR";
    case SoundResult::BadDeviceId: return "MMSYSERR_BADDEVICEID";
    case SoundResult::Allocated: return "MMSYSERR_ALLOCATED";
    case SoundResult::InvalidHandle: return "MMSYSERR_INVALHANDLE";
    case SoundResult::NoDriver: return "MMSYSERR_NODRIVER";
    case SoundResult::NoMem: return "MMSYSERR_NOMEM";
    case SoundResult::NotSupported: return "MMSYSERR_NOTSUPPORTED";
    case SoundResult::InvalidParam: return "MMSYSERR_INVALPARAM";
    case SoundResult::BadFormat: return "WAVERR_BADFORMAT";
    case SoundResult::StillPlaying: return "WAVERR_STILLPLAYING";
    case SoundResult::Unprepared: return "WAVERR_UNPREPARED";
    case SoundResult::Sync: return "WAVERR_SYNC";
  }
  // A value outside the enumerators, such as a cast integer, falls through the switch and gets the
  // generic error name.
  return "MMSYSERR_ERROR";
}

}  // namespace quillon::platform
