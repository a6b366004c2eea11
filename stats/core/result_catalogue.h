#pragma once
// The results list kept from pass to pass. A pass lists the ResultsFolder
// once with sizes and modification times, decodes only the files that are
// new or changed since the pass before and forgets the files that are gone;
// its rows are exactly those of a full pass (LoadResultList) over the folder.
//
// A file changed twice within the file system's time resolution may keep its
// size and time: a file modified shortly before it was read is therefore read
// again by the next pass, until it has been read well after its last change.

#include "stats/core/result_list.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <unordered_map>

namespace examora::stats {

// What one pass did on the file system.
struct PassCounts
{
    int listings = 0;  // folder listings
    int listed = 0;    // files the listing gave
    int filesRead = 0; // result files opened and read
};

class ResultCatalogue
{
public:
    // One pass over the folder with the filter in force at `now`.
    ResultListing refresh(const QString& resultsFolder, const ResultFilter& filter,
                          const QDateTime& now);
    // Forgets every file: the next pass reads them all.
    void clear();
    const PassCounts& lastPass() const { return m_lastPass; }

private:
    struct Entry
    {
        ListedFile file;
        bool settled = false; // read well after its last change
        quint64 pass = 0;     // the last pass that listed the file
        quint64 readPass = 0; // the last pass that read it
        ListedResult result;
    };

    // The one copy of a test title or group that many files name: less memory, and
    // every pass after reads the same few strings instead of one per file.
    const QString& shared(const QString& text);
    void shareTexts(ListedResult& result);

    QString m_folder;
    std::unordered_map<QString, Entry> m_entries; // by file name
    QList<const Entry*> m_order;                  // by name ignoring case
    QList<Entry*> m_listingOrder;                 // as the last listing gave them
    ResultListing m_listing;                      // as the last pass gave it
    QList<const Entry*> m_rowEntries;             // the entry of each of its rows
    QSet<QString> m_texts;                        // test titles and groups met
    quint64 m_pass = 0;
    PassCounts m_lastPass;
};

} // namespace examora::stats
