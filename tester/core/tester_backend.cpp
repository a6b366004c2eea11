/*
 * Picks the session backend once at start, with one test: when needsBroker holds for the
 * installation and the broker program in use, a BrokerBackend that talks to that broker; otherwise
 * a DirectBackend holding the picture check. personsFolderShown makes the same test, so the
 * start-up line matches the mode chosen.
 */
#include "tester_backend.h"

#include "tester/core/broker_backend.h"
#include "tester/core/broker_client.h"
#include "tester/core/direct_backend.h"
#include "tester/core/tester_texts.h"

#include "common/core/installation_folders.h"

namespace examora::tester {

std::unique_ptr<TesterBackend> chooseTesterBackend(const QString& installationFolder,
                                                   PictureCheck pictureUsable)
{
    const QString broker = brokerProgramInUse();
    if (needsBroker(installationFolder, broker))
        return std::make_unique<BrokerBackend>(broker,
                                               brokerInstallationArgument(installationFolder));
    return std::make_unique<DirectBackend>(std::move(pictureUsable));
}

QString personsFolderShown(const QString& installationFolder)
{
    if (needsBroker(installationFolder, brokerProgramInUse()))
        return kPersonsFolderThroughBroker;
    // In direct mode the path comes from the current run folder, not from installationFolder.
    return ResolveDataFolders(currentRunFolder()).folders.personsFolder;
}

} // namespace examora::tester
