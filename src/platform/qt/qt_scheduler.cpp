/*
 * Maps the Scheduler calls onto Qt. Posted tasks become queued invocations on this object. Window
 * timers are QTimer children of this object, kept in a map by owner and id. One-shots use
 * QTimer::singleShot with this object as context.
 */
#include "platform/qt/qt_scheduler.h"

#include <QMetaObject>
#include <QTimer>

namespace quillon::platform::qt {

QtScheduler::QtScheduler(QObject* parent) : QObject(parent) { clock_.start(); }

QtScheduler::~QtScheduler() = default;

void QtScheduler::Post(Task task) {
  // Because the invocation is queued, the task runs later from the event loop, even when it is
  // posted from the loop's own thread.
  QMetaObject::invokeMethod(
      this, [task = std::move(task)] { task(); }, Qt::QueuedConnection);
}

bool QtScheduler::SetTimer(const void* owner, int id, int periodMs, Task handler) {
  // An existing timer for the same owner and id is killed first, so each pair has at most one
  // timer.
  KillTimer(owner, id);
  auto* timer = new QTimer(this);
  timer->setTimerType(Qt::PreciseTimer);
  connect(timer, &QTimer::timeout, this, [handler = std::move(handler)] { handler(); });
  timer->start(periodMs);
  // When the timer did not start, it is deleted and the call reports failure.
  if (!timer->isActive()) {
    delete timer;
    return false;
  }
  timers_[{owner, id}] = timer;
  return true;
}

void QtScheduler::KillTimer(const void* owner, int id) {
  const auto it = timers_.find({owner, id});
  if (it == timers_.end()) return;
  it->second->stop();
  // The handler running now may be the one that kills its timer.
  it->second->deleteLater();
  timers_.erase(it);
}

bool QtScheduler::SingleShot(int delayMs, Task handler) {
  QTimer::singleShot(delayMs, Qt::PreciseTimer, this,
                     [handler = std::move(handler)] { handler(); });
  return true;
}

}  // namespace quillon::platform::qt
