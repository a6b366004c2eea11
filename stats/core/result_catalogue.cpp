/*
 * Keeps one decoded entry per result file between passes, so that a pass lists the folder once,
 * rereads only the files that are new, changed, not yet settled or unreadable, and drops the names
 * no longer listed. refresh first reconciles the listing with m_entries and with the two orders
 * kept from the pass before. It then walks the name order through passRowOf and reuses the
 * previous pass's rows for as long as they still match. Test titles and groups go through one set,
 * so equal texts share one string. clear forgets all of this, and refresh calls it whenever the
 * folder changes.
 */
#include "result_catalogue.h"

#include "common/core/folder_listing.h"

namespace examora::stats {
namespace {

// Coarser than the modification time of any disk the programs meet (FAT and
// SMB keep two seconds).
constexpr qint64 kTimeResolutionMs = 2000;

} // namespace

ResultListing ResultCatalogue::refresh(const QString& resultsFolder, const ResultFilter& filter,
                                       const QDateTime& now)
{
    // Entries are keyed by file name alone, so a different folder makes every one of them
    // meaningless.
    if (resultsFolder != m_folder) {
        clear();
        m_folder = resultsFolder;
    }
    // Each entry is stamped with this number when listed and when read, which later tells the
    // entries gone and the rows reread.
    ++m_pass;
    m_lastPass = PassCounts();
    // Taken before listing, so a file changed close to the pass is not settled: with modifiedMs 10
    // 000 and a pass start of 11 500, 12 000 is not below 11 500, and the next pass reads it
    // again.
    const qint64 passStartMs = QDateTime::currentMSecsSinceEpoch();
    const QString pattern = resultFilesPattern(resultsFolder);
    const QString folder = folderOf(pattern);
    const QList<ListedFile> files = listMatchingFilesUnsorted(pattern);
    ++m_lastPass.listings;
    m_lastPass.listed = static_cast<int>(files.size());

    // Starts true only when the count matches the last sorted order, and turns false as soon as a
    // listed name is new to the map.
    bool sameFiles = files.size() == m_order.size();
    if (!sameFiles)
        m_entries.reserve(files.size());
    QList<Entry*> listingOrder;
    listingOrder.reserve(files.size());
    for (const ListedFile& file : files) {
        // An unchanged folder lists its files in the same order again.
        const qsizetype index = listingOrder.size();
        // The fast path takes the entry at the same listing position without a hash lookup when it
        // carries the same name.
        const bool samePlace = sameFiles && index < m_listingOrder.size() &&
                               m_listingOrder[index]->file.name == file.name;
        bool added = false;
        // Otherwise the entry is found or created by name; try_emplace leaves an existing entry as
        // it is and reports whether it added one.
        Entry& entry = samePlace ? *m_listingOrder[index] : [&]() -> Entry& {
            auto found = m_entries.try_emplace(file.name);
            added = found.second;
            return found.first->second;
        }();
        listingOrder.append(&entry);
        sameFiles = sameFiles && !added;
        entry.pass = m_pass;
        // Read again when the entry is new, unsettled, differs in size or time from the listing,
        // or was unreadable last time.
        if (added || !entry.settled || entry.file != file || entry.result.read.unreadable) {
            entry.file = file;
            entry.result = readListedResult(folder, file);
            shareTexts(entry.result);
            entry.settled = file.modifiedMs + kTimeResolutionMs < passStartMs;
            entry.readPass = m_pass;
            ++m_lastPass.filesRead;
        }
    }
    // erase_if drops the entries that this pass did not stamp, and the name order is then rebuilt
    // from this listing and sorted ignoring case.
    if (!sameFiles) {
        // Every listed file has its entry: any more are files gone since.
        if (m_entries.size() > static_cast<size_t>(listingOrder.size()))
            std::erase_if(m_entries,
                          [this](const auto& entry) { return entry.second.pass != m_pass; });
        m_order = QList<const Entry*>(listingOrder.cbegin(), listingOrder.cend());
        sortByNameIgnoringCase(
            m_order, [](const Entry* entry) -> const QString& { return entry->file.name; });
    }
    m_listingOrder = std::move(listingOrder);

    // With the same files as the pass before, the rows are those listed then up to the
    // first that differs: an unchanged folder gives back the very list it gave before.
    const QList<ResultRow> lastRows = m_listing.rows;
    // sameRows stays true while each row equals the one at the same place in the last listing, and
    // the rows are then copied only once a difference appears.
    bool sameRows = sameFiles;
    QList<const Entry*> rowEntries;
    rowEntries.reserve(m_order.size());
    ResultListing listing;
    const PreparedFilter prepared(filter, now);
    const PassClock clock(now);
    for (const Entry* entry : m_order) {
        const PassRow pass = passRowOf(entry->file, entry->result, prepared, clock);
        if (pass.kind == PassRow::Kind::Skipped)
            listing.skipped.append({entry->file.name, pass.skipReason});
        if (pass.kind != PassRow::Kind::Row)
            continue;
        const qsizetype at = rowEntries.size();
        rowEntries.append(entry);
        // A kept row not reread this pass can only differ in its interrupted flag, so only that
        // flag is compared; a reread or live row is compared whole.
        if (sameRows && at < lastRows.size() && m_rowEntries[at] == entry &&
            (entry->readPass != m_pass && !pass.liveRow
                 ? lastRows[at].interrupted == pass.interrupted
                 : lastRows[at] == pass.row()))
            continue;
        // At the first difference the rows before it are copied from the last listing, and every
        // row after it is appended as built.
        if (sameRows) {
            sameRows = false;
            listing.rows.reserve(m_order.size());
            listing.rows.append(lastRows.first(at));
        }
        listing.rows.append(pass.row());
    }
    // When no row differed, the old list is reused and cut to the rows met this pass: 5 rows
    // before and 3 now give its first 3.
    if (sameRows)
        listing.rows =
            rowEntries.size() == lastRows.size() ? lastRows : lastRows.first(rowEntries.size());
    m_listing = listing;
    m_rowEntries = std::move(rowEntries);
    return listing;
}

const QString& ResultCatalogue::shared(const QString& text)
{
    // QSet::insert returns an iterator to the stored copy whether the text was new or already
    // there, so equal texts give back the one string.
    return *m_texts.insert(text);
}

void ResultCatalogue::shareTexts(ListedResult& result)
{
    result.testTitle = shared(result.testTitle);
    result.group = shared(result.group);
    // The row was built from the texts before they were shared, so its copies are replaced as
    // well.
    if (result.row) {
        result.row->testTitle = result.testTitle;
        result.row->group = result.group;
    }
}

void ResultCatalogue::clear()
{
    // Clears the texts and the folder along with the entries, so the next refresh starts from
    // nothing for any folder.
    m_entries.clear();
    m_order.clear();
    m_listingOrder.clear();
    m_listing = ResultListing();
    m_rowEntries.clear();
    m_texts.clear();
    m_folder.clear();
}

} // namespace examora::stats
