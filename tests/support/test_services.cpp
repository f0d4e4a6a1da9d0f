#include "support/test_services.h"
