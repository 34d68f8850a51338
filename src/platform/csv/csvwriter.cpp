#include "platform/csv/csvwriter.h"
