#pragma once

class TFRMJ1;
class TFRMJ2;
class TFRMJ3;
class TFRMJ4;
class TFRMJ5;
class TFRMJ6;

// How the windows reach one another: each reference designates the instance
// of its class that was stored in it last. Storing another one neither
// closes nor destroys the earlier instance.
extern TFRMJ1* FRMJ1;
extern TFRMJ2* FRMJ2;
extern TFRMJ3* FRMJ3;
extern TFRMJ4* FRMJ4;
extern TFRMJ5* FRMJ5;
extern TFRMJ6* FRMJ6;
