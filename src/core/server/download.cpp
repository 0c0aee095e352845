#include "download.h"

namespace Download {

void startDownload()
{
}

} // namespace Download
