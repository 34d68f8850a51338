#include "platform/ui/dialogunits.h"
