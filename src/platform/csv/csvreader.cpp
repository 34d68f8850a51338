#include "platform/csv/csvreader.h"
