// SPDX-License-Identifier: MIT
#include "run_progress.h"

#include "desktop/shown_text.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

constexpr int Steps = 1000;
// Wide enough that the bar reads as one, whatever the set-up's name.
constexpr int MinimumWidth = 320;

} // namespace

RunProgress::RunProgress(QWidget& window, const QString& setupName)
    : QDialog(&window), bar_(new QProgressBar(this)) {
    setWindowTitle(QStringLiteral("Vokarelo"));
    setWindowModality(Qt::WindowModal);
    auto* label = new QLabel(this);
    showPlainText(*label, QStringLiteral("正在运行%1…").arg(setupName));
    bar_->setRange(0, Steps);
    bar_->setValue(0);
    bar_->setAccessibleName(QStringLiteral("运行进度"));
    // Its 取消 is never the button Return presses, so that a key meant for another window cannot
    // stop the run; Escape and closing the dialog stop it as the button does.
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* cancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    cancel->setAutoDefault(false);
    cancel->setDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &RunProgress::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(bar_);
    layout->addWidget(buttons);
    setMinimumWidth(MinimumWidth);
    sinceStart_.start();
    sinceLook_.start();
}

Task<bool> RunProgress::goOn(double done) {
    if (stopped_ || sinceLook_.elapsed() < IntervalMs)
        co_return !stopped_;
    bar_->setValue(int(std::clamp(std::floor(done * Steps), 0.0, double(Steps - 1))));
    if (!isVisible() && sinceStart_.elapsed() >= DelayMs)
        open();
    // The window's events go first; the dialog takes this wait along if it goes.
    co_await Answer<Arrived>([this](auto arrived) {
        QTimer::singleShot(0, this, [arrived = std::move(arrived)] { arrived(Arrived{}); });
    });
    sinceLook_.restart();
    co_return !stopped_;
}

void RunProgress::finish() {
    hide();
    bar_->setValue(0);
    sinceStart_.restart();
    sinceLook_.restart();
}

void RunProgress::reject() {
    stopped_ = true;
    QDialog::reject();
}
