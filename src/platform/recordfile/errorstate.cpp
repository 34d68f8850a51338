#include "platform/recordfile/errorstate.h"
