// Images and text. On a canvas in the world, solid things in front hide them.
@queue transparent
@blend alpha
@cull none
@depth test
@include Shaders/Include/tinted
