// One piece of work at a time on a thread of its own, so that the window stays live meanwhile.
#pragma once

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>

namespace mod_creator_window {

// The work touches no widget; Finished comes on the thread that owns the task, once the work
// has returned, so whatever the work left behind may be read there.
class BackgroundTask final : public QObject {
  Q_OBJECT

 public:
  explicit BackgroundTask(QObject* parent = nullptr);
  // Waits for the work: whatever it refers to must outlive it.
  ~BackgroundTask() override;

  // Only while none runs.
  void Start(std::function<void()> work);
  [[nodiscard]] bool Running() const { return running_; }

 signals:
  void Finished();

 private:
  std::unique_ptr<QThread> thread_;
  bool running_ = false;
};

}  // namespace mod_creator_window
