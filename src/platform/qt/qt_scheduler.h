#pragma once
// The scheduler on Qt's event loop: posted tasks are queued invocations on the
// thread that owns this object (the user interface thread), window timers are
// QTimers.
#include <QElapsedTimer>
#include <QObject>
#include <map>
#include <utility>

#include "platform/scheduler.h"

class QTimer;

namespace quillon::platform::qt {

class QtScheduler : public QObject, public Scheduler {
  Q_OBJECT
 public:
  explicit QtScheduler(QObject* parent = nullptr);
  ~QtScheduler() override;

  void Post(Task task) override;
  bool SetTimer(const void* owner, int id, int periodMs, Task handler) override;
  void KillTimer(const void* owner, int id) override;
  bool SingleShot(int delayMs, Task handler) override;
  std::int64_t Now() const override { return clock_.elapsed(); }

 private:
  std::map<std::pair<const void*, int>, QTimer*> timers_;
  QElapsedTimer clock_;
};

}  // namespace quillon::platform::qt
