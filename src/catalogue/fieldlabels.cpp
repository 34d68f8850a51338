#include "catalogue/fieldlabels.h"
