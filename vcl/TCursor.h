#pragma once

// The mouse pointer a control shows while the pointer is over it.
enum class TCursor { crDefault, crHandPoint };
