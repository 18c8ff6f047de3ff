// Solid colour and texture that no light reaches.
@include Shaders/Include/tinted
