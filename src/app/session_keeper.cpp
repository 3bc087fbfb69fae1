// SPDX-License-Identifier: MIT
#include "session_keeper.h"

#include "basic/services.h"
#include "cli/terminal_output.h"
#include "recent_setups.h"
#include "session/window_model.h"
#include "setup_files.h"
#include "texts/file_failures.h"

#include <cstdio>

namespace {

// The answers to the question of a session that cannot be kept, in the box's order.
enum QuitChoice { SaveElsewhere, QuitAnyway, Back };

} // namespace

SessionKeeper::SessionKeeper(WindowModel& model, const ShellServices& services, SetupFiles& files)
    : model_(model), clock_(services.clock), settings_(services.settings),
      locations_(services.locations), messages_(services.messages), files_(files) {}

// Stamped with the clock's time; an empty last-session path means there is no data folder, and
// error is filled without writing anything.
bool SessionKeeper::keep(QString* error) {
    const QString path = RecentSetups::lastSessionPath(locations_);
    if (path.isEmpty()) {
        *error = noDataFolderText();
        return false;
    }
    return model_.keepSession(path, clock_.now(), error);
}

Task<bool> SessionKeeper::keepBeforeQuit() {
    if (done_)
        co_return true;
    // The order of these answers must match QuitChoice, since the chosen index is compared with
    // its values.
    const QList<Choice> choices{{QStringLiteral("另存为…"), Choice::Role::Go},
                                {QStringLiteral("仍然退出"), Choice::Role::Destroy},
                                {QStringLiteral("取消"), Choice::Role::Back}};
    QString error;
    // Each failed keep asks again: quit anyway ends the loop unkept, a successful save elsewhere
    // ends it too, and a cancelled or failed save tries keeping once more; any other answer, Back
    // included, calls off the quit.
    while (!keep(&error)) {
        const QString text = sessionNotKeptText(error).chinese +
                             QStringLiteral("\n\n可以把设置另存到别处再退出，也可以不保存就退出。");
        const int chosen = co_await messages_.choice(text, choices, Back);
        if (chosen == QuitAnyway)
            break;
        if (chosen != SaveElsewhere)
            co_return false;
        if (co_await files_.saveSteps())
            break;
    }
    done_ = true;
    co_return true;
}

void SessionKeeper::keepWithoutAsking() {
    if (done_)
        return;
    // Set before trying, so any later call to either method returns at once.
    done_ = true;
    QString error;
    if (keep(&error))
        return;
    // A failure is recorded with its time for tellLastFailure at the next start; only if that
    // cannot be stored does the English text go to stderr.
    if (settings_.setUnkeptSession(
            {clock_.now().toString(QStringLiteral("yyyy-MM-dd H:mm:ss")), error}))
        return;
    writeToTerminal(stderr,
                    QStringLiteral("vokarelo: ") + sessionNotKeptText(error).english + u'\n');
}

void SessionKeeper::tellLastFailure() {
    const std::optional<UnkeptSession> unkept = settings_.unkeptSession();
    // Forgotten before it is shown, so each recorded failure is told once.
    settings_.forgetUnkeptSession();
    if (unkept)
        messages_.show(sessionNotKeptEarlierText(unkept->endedAt, unkept->reason));
}
