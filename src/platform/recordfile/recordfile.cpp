#include "platform/recordfile/recordfile.h"
