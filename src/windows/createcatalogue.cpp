#include "windows/createcatalogue.h"
