#pragma once

namespace reports {

/// Adds the six label stocks, the thirteen short reports and the two full listings to the
/// report procedures, in menu order.
void registerDefinitions();

} // namespace reports
