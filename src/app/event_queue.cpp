// SPDX-License-Identifier: MIT
#include "event_queue.h"

#include <QScopedValueRollback>

EventQueue::EventQueue(Dispatch dispatch, WhenIdle whenIdle, std::function<void()> afterEach)
    : dispatch_(std::move(dispatch)), whenIdle_(std::move(whenIdle)),
      afterEach_(std::move(afterEach)) {}

void EventQueue::run(const QString& doing, std::function<void()> event) {
    queued_.push_back({doing, std::move(event)});
    runQueued();
}

void EventQueue::runNext(const QString& doing, std::function<void()> event) {
    queued_.push_front({doing, std::move(event)});
    runQueued();
}

// What waited runs in its order; an event queued by one of them waits its turn behind the rest.
void EventQueue::runQueued() {
    // A dispatch or afterEach that calls run or runNext lands here again; returning leaves the new
    // event queued for the loop below, so one event never runs inside another.
    if (runningQueued_)
        return;
    // The rollback clears the flag however the loop ends, even if dispatch throws.
    const QScopedValueRollback draining(runningQueued_, true);
    // The loop stops while an event waits on its task; end() starts it again once that task has
    // ended.
    while (!queued_.empty() && !running_) {
        Queued next = std::move(queued_.front());
        queued_.pop_front();
        running_ = true;
        doing_ = next.doing;
        dispatch_(next.doing, next.event);
        endWhenDone();
    }
}

void EventQueue::goOnWith(Task<> task) {
    // Only the first task a running event gives holds that event open; a task given outside an
    // event, or a later one, goes on by itself.
    const bool forEvent = running_ && !waitingForTask_;
    const QString doing = doing_;
    if (task.ended()) {
        dispatch_(doing, [&] { task.takeNow(); });
        return;
    }
    tasks_.push_back(std::move(task));
    // A std::list iterator stays valid while other tasks are added or erased, so the callback
    // finds its own entry.
    const auto going = std::prev(tasks_.end());
    waitingForTask_ = waitingForTask_ || forEvent;
    going->whenEnded([this, going, doing, forEvent] {
        Task<> ended = std::move(*going);
        tasks_.erase(going);
        dispatch_(doing, [&] { ended.takeNow(); });
        if (forEvent) {
            waitingForTask_ = false;
            endWhenDone();
        }
    });
}

void EventQueue::endWhenDone() {
    if (!waitingForTask_)
        whenIdle_([this, alive = std::weak_ptr(alive_)] {
            // abandon() replaces alive_, so a callback registered before it finds its pointer
            // expired and ends nothing.
            if (alive.lock())
                end();
        });
}

void EventQueue::abandon() {
    queued_.clear();
    std::list<Task<>> dropped;
    // The tasks are destroyed from a local list, so tasks_ is already empty while they go.
    dropped.swap(tasks_);
    dropped.clear();
    waitingForTask_ = false;
    running_ = false;
    alive_ = std::make_shared<bool>(true);
}

void EventQueue::end() {
    // running_ is cleared before afterEach, so an event it queues with runNext can start.
    running_ = false;
    afterEach_();
    runQueued();
}
