/*
 * Connects a throwaway context on a private main loop, without autospawn, and spins the loop until
 * the context is ready or fails, then frees everything.
 */
#include "platform/audio/pulse_server.h"

#include <pulse/context.h>
#include <pulse/mainloop.h>

namespace quillon::platform::audio {

bool PulseServerAnswers() {
  pa_mainloop* loop = pa_mainloop_new();
  if (loop == nullptr) return false;
  pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "quillon");
  bool ready = false;
  if (context != nullptr &&
      pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
    for (;;) {
      const pa_context_state_t state = pa_context_get_state(context);
      if (state == PA_CONTEXT_READY) {
        ready = true;
        break;
      }
      if (!PA_CONTEXT_IS_GOOD(state)) break;
      // A blocking iterate waits for the next event; a loop error ends the wait with ready still
      // false.
      if (pa_mainloop_iterate(loop, 1, nullptr) < 0) break;
    }
    pa_context_disconnect(context);
  }
  if (context != nullptr) pa_context_unref(context);
  pa_mainloop_free(loop);
  return ready;
}

}  // namespace quillon::platform::audio
