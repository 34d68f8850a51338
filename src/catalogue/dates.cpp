#include "catalogue/dates.h"
