attribute vec2 position;
attribute vec4 colour;
attribute vec2 texCoord;

uniform mat4 projection;

varying lowp vec4 tint;
varying mediump vec2 sampleAt;

void main()
{
    gl_Position = projection * vec4(position, 0.0, 1.0);
    tint = colour;
    sampleAt = texCoord;
}
