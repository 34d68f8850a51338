#include "platform/ui/messagebox.h"
