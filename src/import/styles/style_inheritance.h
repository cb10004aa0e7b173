// Links each style to its base and works out the formats that result.
#pragma once

namespace zk {

class StyleSheet;

/// To be called once, when all styles are read. A base that is missing or of another type is dropped, and a circle of
/// bases is cut where it closes.
void ResolveStyleLinks(StyleSheet& styles);

} // namespace zk
