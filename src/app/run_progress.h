// SPDX-License-Identifier: MIT
#pragma once

#include "basic/task.h"

#include <QDialog>
#include <QElapsedTimer>

class QProgressBar;

// How far a set-up's run is, and its 取消: a window-modal dialog that appears once the run has
// gone on for a moment, so that nothing else reaches the window meanwhile. The run asks it between
// its lines whether to go on. Some twenty times a second the answer waits for the window's events
// first: the dialog is painted, its button heard and a signal obeyed while the run is under way,
// and no loop of the run's own delivers them. Between those moments it answers at once, which
// costs nothing against the lines themselves.
class RunProgress final : public QDialog {
    Q_OBJECT

public:
    // The set-up's name is shown as written.
    RunProgress(QWidget& window, const QString& setupName);

    // Whether the run goes on, now at done, between 0 and 1: false once the user stopped it.
    Task<bool> goOn(double done);
    // The run has ended, or a part of it: the dialog goes until the next part has run a moment.
    void finish();

    static constexpr int DelayMs = 500;
    static constexpr int IntervalMs = 50;

protected:
    void reject() override;

private:
    QProgressBar* bar_;
    QElapsedTimer sinceStart_;
    QElapsedTimer sinceLook_;
    bool stopped_ = false;
};
