// SPDX-License-Identifier: MIT
#include "setup_files.h"

#include "basic/conversions.h"
#include "basic/services.h"
#include "form/form.h"
#include "run_progress.h"
#include "session/setup_document.h"
#include "session/window_model.h"
#include "texts/file_failures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QScopeGuard>
#include <QUrl>
#include <functional>
#include <utility>

namespace {

const QString Filter = QStringLiteral("Vokarelo 设置 (*.vks);;所有文件 (*)");

} // namespace

SetupFiles::SetupFiles(QWidget& window, WindowModel& model, const ShellServices& services)
    : window_(window), model_(model), clock_(services.clock), settings_(services.settings),
      fileDialogs_(services.fileDialogs), messages_(services.messages) {}

QString SetupFiles::lastFolder() const {
    const QString folder = settings_.lastSetupFolder();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void SetupFiles::rememberFolder(const QString& filePath) {
    settings_.setLastSetupFolder(QFileInfo(filePath).absolutePath());
}

void SetupFiles::tell(const QString& text) {
    messages_.show(text);
}

void SetupFiles::goOnWith(Task<> task) {
    if (goOn) {
        goOn(std::move(task));
        return;
    }
    // Without an event queue (a window of a test's own) the task is kept here until it ends.
    tasks_.push_back(std::move(task));
    const auto going = std::prev(tasks_.end());
    going->whenEnded([this, going] {
        Task<> ended = std::move(*going);
        tasks_.erase(going);
        try {
            ended.takeNow();
        } catch (const std::exception& error) {
            messages_.warn(QString::fromLocal8Bit(error.what()));
        }
    });
}

void SetupFiles::save() {
    goOnWith([](Task<bool> saving) -> Task<> { co_await saving; }(saveSteps()));
}

Task<bool> SetupFiles::saveSteps() {
    // The set-up is named after the number it shows, as its picture is, when that makes a name.
    const QString number = model_.form().text(ControlId::NumberField);
    const QString name = number.isEmpty() || !fileNameRefusal(number).isEmpty()
                             ? QStringLiteral("set-up.vks")
                             : number + QStringLiteral(".vks");
    const QString path = co_await fileDialogs_.fileToSave(
        QStringLiteral("保存设置"), QDir(lastFolder()).filePath(name), Filter);
    if (path.isEmpty())
        co_return false;
    rememberFolder(path);
    QString error;
    if (!model_.save(path, clock_.now(), &error)) {
        tell(setupNotSavedText(path, error));
        co_return false;
    }
    if (used)
        used(path);
    co_return true;
}

void SetupFiles::open() {
    goOnWith(openChosenSteps());
}

Task<> SetupFiles::openChosenSteps() {
    const QString path =
        co_await fileDialogs_.fileToOpen(QStringLiteral("打开设置"), lastFolder(), Filter);
    if (path.isEmpty())
        co_return;
    rememberFolder(path);
    co_await openSteps(path);
}

void SetupFiles::openFile(const QString& path) {
    goOnWith(openSteps(path));
}

Task<> SetupFiles::openSteps(QString path) {
    QFile script;
    if (const QString refusal = openRegularFile(path, script); !refusal.isEmpty()) {
        tell(fileNotOpenedText(path, refusal));
        co_return;
    }
    if (model_.hasUnsavedActions() &&
        !co_await messages_.question(
            QStringLiteral("打开%1会丢弃还没有保存的操作。继续吗？").arg(path)))
        co_return;
    const QString name = QFileInfo(path).fileName();
    if (used)
        used(path);
    // A long script keeps the window alive: after a moment a dialog shows how far the run is, by
    // the bytes read, and can stop it; the run lets the window's events through between its lines.
    // The run holds back its messages until it has ended, so that the dialog never covers a box
    // waiting for an answer; the panel shows the script's result once, at the end.
    // On the heap: the window may be gone before the run has ended (a logout while an export of
    // the run pauses), and it takes its children along.
    const QPointer<RunProgress> progress =
        new RunProgress(window_, elidedMiddle(name, ShownPathCharacters));
    const auto closeProgress = qScopeGuard([&progress] { delete progress.data(); });
    const qint64 size = script.size();
    const KeepGoing keepGoing = [&progress, &script, size] {
        return progress ? progress->goOn(size > 0 ? double(script.pos()) / double(size) : 0.0)
                        : endedWith(false);
    };

    // The files its "save" lines would write over, or outside its folder, and more files than a
    // run writes unasked, are asked for once.
    const SetupFolder folder(QFileInfo(path).absolutePath(), model_.form().files());
    const std::optional<PlannedWrites> writes = co_await planWrites(script, folder, keepGoing);
    if (progress)
        progress->finish();
    if (!writes)
        co_return;
    if (writes->needAsking() &&
        !co_await messages_.question(consentQuestion(name, folder, *writes)))
        co_return;
    if (!script.seek(0)) {
        tell(fileNotReadText(path, script.errorString()).chinese);
        co_return;
    }

    const SetupRunReport report = co_await model_.startDocument(
        script, name, folder, writes->needAsking() ? &*writes : nullptr, keepGoing);
    if (progress)
        progress->finish();
    if (const QString summary = runSummary(path, report); !summary.isEmpty())
        tell(summary);
}

std::optional<QString> SetupFiles::setupIn(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return std::nullopt;
    const QUrl url = data->urls().front();
    if (!url.isLocalFile() ||
        !url.toLocalFile().endsWith(QStringLiteral(".vks"), Qt::CaseInsensitive))
        return std::nullopt;
    return url.toLocalFile();
}
