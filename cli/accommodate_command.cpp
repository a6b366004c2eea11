// accommodate: extra time on timed tests for an account or a group, the
// large-size scale of an account, or a test whose time stays fixed, as the
// administrator program sets them (common/core/accommodations.h).

#include "cli_io.h"
#include "commands.h"
#include "installation.h"

#include "common/core/accommodation_texts.h"
#include "common/core/accommodations.h"
#include "common/core/strict_int.h"

#include <QFileInfo>

namespace examora::cli {
namespace {

using Target = AccommodationChange::Target;

// The setting now in effect, for the confirmation line.
QString settingNow(const Accommodations& settings, const AccommodationChange& change,
                   const QString& testsFolder)
{
    switch (change.target) {
    case Target::Account: {
        QString text = extraTimeText(settings.accountTime(change.name));
        const int scale = settings.scaleFor(change.name);
        // A scale equal to kMinScalePercent is the default size, so it is left out. An account
        // with no extra time and scale 150 reads "размер 150 %". With extra time as well, the
        // scale follows it after ", ". With neither, the line reads "нет".
        if (scale > kMinScalePercent)
            text += (text.isEmpty() ? QString() : QStringLiteral(", ")) +
                    QStringLiteral("размер %1 %").arg(scale);
        return text.isEmpty() ? QStringLiteral("нет") : text;
    }
    case Target::Group: {
        const QString text = extraTimeText(settings.groupTime(change.name));
        return text.isEmpty() ? QStringLiteral("нет") : text;
    }
    case Target::Test:
        // Tests are looked up together with the tests folder. The line reports only whether the
        // test's time is fixed or extended.
        return settings.isFixedTime(change.name, testsFolder)
                   ? QStringLiteral("время фиксировано")
                   : QStringLiteral("время продлевается");
    }
    // Reached only when the target holds a value outside the three enumerators.
    return {};
}

} // namespace

int runAccommodate(QStringList args)
{
    AccommodationChange change;
    QString group;
    QString test;
    QString factor;
    QString extra;
    QString scale;
    if (!takeOption(args, QStringLiteral("--group"), &group) ||
        !takeOption(args, QStringLiteral("--test"), &test) ||
        !takeOption(args, QStringLiteral("--factor"), &factor) ||
        !takeOption(args, QStringLiteral("--extra"), &extra) ||
        !takeOption(args, QStringLiteral("--scale"), &scale))
        return usageError(QStringLiteral("accommodate"));
    const bool noLimit = takeFlag(args, QStringLiteral("--no-limit"));
    const bool clear = takeFlag(args, QStringLiteral("--clear"));
    const bool fixedTime = takeFlag(args, QStringLiteral("--fixed-time"));
    // Once the options are taken, a lone remaining argument names an account. Exactly one of
    // --group, --test or an account must be given, and exactly one of the six settings.
    const int targets = int(!group.isNull()) + int(!test.isNull()) + int(args.size() == 1);
    const int settings = int(!factor.isNull()) + int(!extra.isNull()) + int(!scale.isNull()) +
                         int(noLimit) + int(clear) + int(fixedTime);
    // A test takes only --fixed-time or --clear. --fixed-time needs a test, and a group has no
    // scale. For example, "--group 9A --scale 150" passes both counts (targets 1, settings 1) but
    // is refused here.
    if (args.size() > 1 || targets != 1 || settings != 1 ||
        (!test.isNull() && !fixedTime && !clear) || (test.isNull() && fixedTime) ||
        (!group.isNull() && !scale.isNull()))
        return usageError(QStringLiteral("accommodate"));

    // A factor or minutes that cannot be parsed exits with the usage code and the parser's own
    // reason.
    if (!factor.isNull() || !extra.isNull()) {
        const Result<ExtraTime> input =
            !factor.isNull() ? parseFactor(factor) : parseExtraMinutes(extra);
        if (!input) {
            writeErrLine(input.reason());
            return kExitUsage;
        }
        change.time = *input;
    } else if (noLimit) {
        change.time = ExtraTime::noLimit();
    } else if (clear && test.isNull()) {
        change.time = ExtraTime{};
    } else if (!scale.isNull()) {
        const std::optional<int> percent = parseStrictInt(scale);
        // Only a strict integer within the bounds is accepted, so "150%" or a value above
        // kMaxScalePercent is refused.
        if (!percent || *percent < kMinScalePercent || *percent > kMaxScalePercent) {
            writeErrLine(kScaleRefused.arg(scale));
            return kExitUsage;
        }
        change.scale = percent;
    }
    if (!group.isNull()) {
        change.target = Target::Group;
        change.name = group;
    } else if (!test.isNull()) {
        change.target = Target::Test;
        // Made absolute before the installation folder becomes the current directory.
        change.name = QFileInfo(test).absoluteFilePath();
        change.fixedTime = fixedTime;
    } else {
        change.target = Target::Account;
        change.name = args.first();
    }

    // The path of the test was already made absolute, since opening the installation changes the
    // current directory.
    const Result<DataFolders> folders =
        openInstallation(Installation::Required, PathFileErrors::Fail);
    if (!folders) {
        writeErrLine(folders.reason());
        return kExitFailure;
    }
    // The new settings are returned, so the confirmation shows what is stored, not what was asked.
    const Result<Accommodations> result =
        changeAccommodations(folders->personsFolder, folders->testsFolder, change);
    if (!result) {
        writeErrLine(result.reason());
        return kExitFailure;
    }
    // A test is named by its file name only, not its absolute path.
    const QString name =
        change.target == Target::Test ? QFileInfo(change.name).fileName() : change.name;
    writeOutLine(name + QStringLiteral(": ") + settingNow(*result, change, folders->testsFolder));
    return kExitOk;
}

} // namespace examora::cli
