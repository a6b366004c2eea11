#include "key_floppy.h"

#include "common/core/number_list_file.h"

namespace examora::admin {

bool writeKeyFloppy(const QString& floppyFolder, const QString& password, QString* error)
{
    return writeNumberListFile(floppyFolder + kKeyFloppyFileName, {password}, error);
}

} // namespace examora::admin
